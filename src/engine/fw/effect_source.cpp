#include "engine/fw/effect_source.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "core/exceptions.h"

namespace StoneFinchGames::PlatformStrict {

using CommonLib::FormatException;
using CommonLib::String;

int32_t effect_parameter_float_count(EffectParameterType type) {
    switch (type) {
        case EffectParameterType::Bool:
        case EffectParameterType::Int32:
        case EffectParameterType::Single:
            return 1;
        case EffectParameterType::Vector2:
            return 2;
        case EffectParameterType::Vector3:
            return 3;
        case EffectParameterType::Vector4:
            return 4;
        case EffectParameterType::Matrix:
            return 16;
        case EffectParameterType::Texture2D:
            return 0;
    }
    return 0;
}

namespace {

[[noreturn]] void fail(const String& asset, int line, const std::string& what) {
    throw FormatException(
        String("Shader \"" + asset.str() + "\" line " + std::to_string(line) + ": " + what));
}

bool parameter_type(const std::string& t, EffectParameterType& out) {
    static const std::pair<const char*, EffectParameterType> table[] = {
        {"bool", EffectParameterType::Bool},    {"int", EffectParameterType::Int32},
        {"float", EffectParameterType::Single}, {"vec2", EffectParameterType::Vector2},
        {"vec3", EffectParameterType::Vector3}, {"vec4", EffectParameterType::Vector4},
        {"mat4", EffectParameterType::Matrix},  {"sampler2D", EffectParameterType::Texture2D}};
    for (auto& [name, type] : table)
        if (t == name) {
            out = type;
            return true;
        }
    return false;
}

struct UniformDecl {
    std::string type, name;
    int32_t elements = 0;
};

// "uniform <type> <name>;" or "uniform <type> <name>[<count>];" at the start of a line.
bool parse_uniform(const std::string& line, UniformDecl& out) {
    size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line.compare(i, 8, "uniform ") != 0) return false;
    auto word = [&](size_t& pos) {
        pos = line.find_first_not_of(" \t", pos);
        size_t start = pos;
        while (pos < line.size() && (std::isalnum(static_cast<unsigned char>(line[pos])) || line[pos] == '_'))
            ++pos;
        return start == std::string::npos ? std::string() : line.substr(start, pos - start);
    };
    size_t pos = i + 8;
    out.type = word(pos);
    out.name = word(pos);
    if (out.type.empty() || out.name.empty()) return false;
    pos = line.find_first_not_of(" \t", pos);
    out.elements = 0;
    if (pos != std::string::npos && line[pos] == '[') {
        std::string n = word(++pos);
        out.elements = -1;
        if (!n.empty() && n.size() < 6 && std::all_of(n.begin(), n.end(), ::isdigit))
            out.elements = std::stoi(n);
        if (out.elements == 0) out.elements = -1;  // an explicit array needs at least one element
    }
    return true;
}

}  // namespace

EffectSource parse_effect_source(const String& assetName, std::string_view text) {
    enum class Section { None, Common, Vertex, Fragment };
    EffectSource result;
    std::string common, lastVertex;
    struct Pending {
        std::string name, vertex, fragment;
        bool hasVertex = false, hasFragment = false;
        int line = 0;
    };
    std::vector<Pending> techniques;
    std::vector<std::pair<std::string, int>> samplerUnits;
    Section section = Section::None;
    std::string* target = nullptr;

    std::istringstream in{std::string(text)};
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] == '@') {
            std::istringstream words(line.substr(1));
            std::string directive;
            words >> directive;
            if (directive == "common") {
                section = Section::Common;
                target = &common;
            } else if (directive == "technique") {
                Pending p;
                words >> p.name;
                if (p.name.empty()) fail(assetName, lineNo, "technique without a name");
                p.line = lineNo;
                techniques.push_back(std::move(p));
                section = Section::None;
                target = nullptr;
            } else if (directive == "vertex" || directive == "fragment") {
                if (techniques.empty()) fail(assetName, lineNo, "stage outside a technique");
                Pending& t = techniques.back();
                if (directive == "vertex") {
                    section = Section::Vertex;
                    t.hasVertex = true;
                    t.vertex = common;
                    target = &t.vertex;
                } else {
                    section = Section::Fragment;
                    t.hasFragment = true;
                    t.fragment = common;
                    target = &t.fragment;
                }
            } else if (directive == "sampler") {
                std::string name;
                int unit = -1;
                words >> name >> unit;
                if (name.empty() || unit < 0 || unit > 15) fail(assetName, lineNo, "bad sampler directive");
                samplerUnits.emplace_back(name, unit);
            } else {
                fail(assetName, lineNo, "unknown directive @" + directive);
            }
            continue;
        }
        UniformDecl u;
        if (parse_uniform(line, u)) {
            EffectParameterType type;
            if (!parameter_type(u.type, type)) fail(assetName, lineNo, "unsupported uniform type " + u.type);
            if (u.elements < 0 || u.elements > 4096) fail(assetName, lineNo, "bad array length");
            bool known = false;
            for (auto& p : result.parameters) known = known || p.name == u.name;
            if (!known) {
                EffectSourceParameter p;
                p.name = u.name;
                p.type = type;
                p.elements = u.elements;
                result.parameters.push_back(p);
            }
        }
        if (target) {
            *target += line;
            *target += '\n';
        } else if (section == Section::None && !line.empty() &&
                   line.find_first_not_of(" \t") != std::string::npos) {
            if (line.find_first_not_of(" \t") != line.find("//"))
                fail(assetName, lineNo, "text outside a section");
        }
    }
    // Vertex stages carry over to later techniques that have none of their own.
    for (auto& t : techniques) {
        if (t.hasVertex)
            lastVertex = t.vertex;
        else if (!lastVertex.empty())
            t.vertex = lastVertex, t.hasVertex = true;
        if (!t.hasVertex || !t.hasFragment) fail(assetName, t.line, "technique " + t.name + " lacks a stage");
        result.techniques.push_back(
            {t.name, "#version 330 core\n" + t.vertex, "#version 330 core\n" + t.fragment});
    }
    if (result.techniques.empty()) fail(assetName, lineNo, "no technique");
    for (auto& [name, unit] : samplerUnits)
        for (auto& p : result.parameters)
            if (p.name == name) p.samplerUnit = unit;
    return result;
}

}  // namespace StoneFinchGames::PlatformStrict
