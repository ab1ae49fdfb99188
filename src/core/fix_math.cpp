// Square root, table sine and cosine, CORDIC arc tangent, binary logarithm and powers of Fix.
#include "core/fix_math.h"

#include <array>
#include <string>

namespace StoneFinchGames::CommonLib {

namespace {

// sin(i/4 degrees) x 2^32, rounded to nearest, i = 0..360.
constexpr int64_t kQuarterSineConsts[361] = {
    0LL,          18740271LL,   37480185LL,   56219385LL,   74957515LL,   93694218LL,   112429137LL,
    131161916LL,  149892197LL,  168619625LL,  187343842LL,  206064493LL,  224781220LL,  243493669LL,
    262201481LL,  280904301LL,  299601773LL,  318293542LL,  336979250LL,  355658543LL,  374331065LL,
    392996460LL,  411654373LL,  430304448LL,  448946331LL,  467579667LL,  486204101LL,  504819278LL,
    523424844LL,  542020445LL,  560605727LL,  579180335LL,  597743917LL,  616296119LL,  634836587LL,
    653364969LL,  671880911LL,  690384062LL,  708874069LL,  727350581LL,  745813244LL,  764261708LL,
    782695622LL,  801114635LL,  819518395LL,  837906553LL,  856278758LL,  874634661LL,  892973913LL,
    911296163LL,  929601063LL,  947888266LL,  966157422LL,  984408183LL,  1002640203LL, 1020853134LL,
    1039046630LL, 1057220343LL, 1075373929LL, 1093507041LL, 1111619334LL, 1129710464LL, 1147780085LL,
    1165827855LL, 1183853429LL, 1201856464LL, 1219836617LL, 1237793546LL, 1255726910LL, 1273636366LL,
    1291521575LL, 1309382194LL, 1327217885LL, 1345028307LL, 1362813122LL, 1380571991LL, 1398304576LL,
    1416010539LL, 1433689544LL, 1451341253LL, 1468965330LL, 1486561441LL, 1504129249LL, 1521668421LL,
    1539178623LL, 1556659521LL, 1574110783LL, 1591532075LL, 1608923068LL, 1626283428LL, 1643612827LL,
    1660910933LL, 1678177418LL, 1695411953LL, 1712614210LL, 1729783862LL, 1746920580LL, 1764024040LL,
    1781093915LL, 1798129881LL, 1815131613LL, 1832098787LL, 1849031081LL, 1865928172LL, 1882789739LL,
    1899615460LL, 1916405015LL, 1933158084LL, 1949874349LL, 1966553491LL, 1983195193LL, 1999799137LL,
    2016365009LL, 2032892491LL, 2049381270LL, 2065831032LL, 2082241464LL, 2098612252LL, 2114943086LL,
    2131233655LL, 2147483648LL, 2163692756LL, 2179860670LL, 2195987083LL, 2212071688LL, 2228114178LL,
    2244114248LL, 2260071593LL, 2275985909LL, 2291856895LL, 2307684246LL, 2323467662LL, 2339206844LL,
    2354901489LL, 2370551301LL, 2386155981LL, 2401715233LL, 2417228758LL, 2432696264LL, 2448117454LL,
    2463492036LL, 2478819716LL, 2494100203LL, 2509333207LL, 2524518436LL, 2539655602LL, 2554744416LL,
    2569784592LL, 2584775843LL, 2599717883LL, 2614610429LL, 2629453196LL, 2644245902LL, 2658988265LL,
    2673680006LL, 2688320843LL, 2702910498LL, 2717448694LL, 2731935154LL, 2746369601LL, 2760751762LL,
    2775081362LL, 2789358128LL, 2803581789LL, 2817752074LL, 2831868713LL, 2845931437LL, 2859939978LL,
    2873894071LL, 2887793449LL, 2901637847LL, 2915427003LL, 2929160652LL, 2942838535LL, 2956460391LL,
    2970025959LL, 2983534983LL, 2996987204LL, 3010382368LL, 3023720217LL, 3037000500LL, 3050222962LL,
    3063387353LL, 3076493421LL, 3089540917LL, 3102529593LL, 3115459201LL, 3128329495LL, 3141140230LL,
    3153891163LL, 3166582050LL, 3179212649LL, 3191782722LL, 3204292027LL, 3216740327LL, 3229127385LL,
    3241452965LL, 3253716833LL, 3265918754LL, 3278058497LL, 3290135830LL, 3302150525LL, 3314102350LL,
    3325991081LL, 3337816489LL, 3349578350LL, 3361276439LL, 3372910535LL, 3384480416LL, 3395985861LL,
    3407426651LL, 3418802568LL, 3430113397LL, 3441358921LL, 3452538927LL, 3463653201LL, 3474701533LL,
    3485683711LL, 3496599527LL, 3507448772LL, 3518231241LL, 3528946727LL, 3539595028LL, 3550175940LL,
    3560689261LL, 3571134792LL, 3581512334LL, 3591821689LL, 3602062661LL, 3612235055LL, 3622338677LL,
    3632373336LL, 3642338838LL, 3652234996LL, 3662061621LL, 3671818526LL, 3681505524LL, 3691122431LL,
    3700669065LL, 3710145244LL, 3719550787LL, 3728885515LL, 3738149250LL, 3747341816LL, 3756463039LL,
    3765512743LL, 3774490758LL, 3783396912LL, 3792231035LL, 3800992960LL, 3809682520LL, 3818299548LL,
    3826843882LL, 3835315358LL, 3843713815LL, 3852039094LL, 3860291035LL, 3868469481LL, 3876574278LL,
    3884605270LL, 3892562305LL, 3900445232LL, 3908253899LL, 3915988159LL, 3923647864LL, 3931232868LL,
    3938743028LL, 3946178199LL, 3953538241LL, 3960823014LL, 3968032378LL, 3975166196LL, 3982224333LL,
    3989206654LL, 3996113026LL, 4002943318LL, 4009697400LL, 4016375143LL, 4022976420LL, 4029501105LL,
    4035949075LL, 4042320205LL, 4048614376LL, 4054831467LL, 4060971360LL, 4067033938LL, 4073019085LL,
    4078926688LL, 4084756634LL, 4090508812LL, 4096183113LL, 4101779428LL, 4107297652LL, 4112737678LL,
    4118099404LL, 4123382727LL, 4128587547LL, 4133713764LL, 4138761282LL, 4143730003LL, 4148619834LL,
    4153430681LL, 4158162453LL, 4162815059LL, 4167388412LL, 4171882423LL, 4176297008LL, 4180632082LL,
    4184887562LL, 4189063369LL, 4193159422LL, 4197175643LL, 4201111956LL, 4204968286LL, 4208744559LL,
    4212440704LL, 4216056650LL, 4219592328LL, 4223047672LL, 4226422614LL, 4229717092LL, 4232931042LL,
    4236064403LL, 4239117116LL, 4242089121LL, 4244980364LL, 4247790788LL, 4250520341LL, 4253168970LL,
    4255736624LL, 4258223255LL, 4260628816LL, 4262953261LL, 4265196545LL, 4267358626LL, 4269439463LL,
    4271439016LL, 4273357246LL, 4275194119LL, 4276949597LL, 4278623649LL, 4280216242LL, 4281727345LL,
    4283156931LL, 4284504972LL, 4285771441LL, 4286956316LL, 4288059574LL, 4289081193LL, 4290021154LL,
    4290879439LL, 4291656032LL, 4292350918LL, 4292964084LL, 4293495518LL, 4293945210LL, 4294313152LL,
    4294599336LL, 4294803757LL, 4294926411LL, 4294967296LL,
};

// atan(2^-i) in degrees x 2^32, rounded to nearest, i = 0..23.
constexpr int64_t kCordicAngleConsts[24] = {
    193273528320LL, 114096026022LL, 60285206653LL, 30601712202LL, 15360239180LL, 7687607525LL,
    3844741810LL,   1922488225LL,   961258780LL,   480631223LL,   240315841LL,   120157949LL,
    60078978LL,     30039490LL,     15019745LL,    7509872LL,     3754936LL,     1877468LL,
    938734LL,       469367LL,       234684LL,      117342LL,      58671LL,       29335LL,
};

// 2^32 / i!, rounded to nearest, i = 0..13: the coefficients of the exponential series.
constexpr int64_t kInvFactConsts[14] = {4294967296LL, 4294967296LL, 2147483648LL, 715827883LL, 178956971LL,
                                        35791394LL,   5965232LL,    852176LL,     106522LL,    11836LL,
                                        1184LL,       108LL,        9LL,          1LL};

constexpr int _quarterSineResPower = 2;
static_assert(std::size(kQuarterSineConsts) == 90 * (1 << _quarterSineResPower) + 1,
              "_quarterSineConst.Length must be 90 * 2^(_quarterSineResPower) + 1.");

template <size_t N>
constexpr std::array<int32_t, N> to_fix_table(const int64_t (&consts)[N]) {
    std::array<int32_t, N> out{};
    for (size_t i = 0; i < N; ++i) out[i] = FixConst(consts[i]).to_fix().raw;
    return out;
}

constexpr std::array<int32_t, 361> _quarterSine = to_fix_table(kQuarterSineConsts);
constexpr std::array<int32_t, 24> _cordicAngles = to_fix_table(kCordicAngleConsts);

static_assert(_quarterSine[1] == 286 && _quarterSine[180] == 46341 && _quarterSine[359] == 65535 &&
              _quarterSine[360] == 65536);
static_assert(_cordicAngles[0] == 2949120 && _cordicAngles[1] == 1740967 && _cordicAngles[17] == 29);

constexpr int32_t kDegrees90 = 5898240;    // 90.0
constexpr int32_t kDegrees180 = 11796480;  // 180.0

[[noreturn]] void throw_out_of_range(const char* message) {
    throw ArgumentOutOfRangeException(String(std::string(message) + " (Parameter 'value')"));
}

}  // namespace

uint32_t Fix::SqrtULong(uint64_t x) {
    return math::sqrt_ulong(x);
}

Fix Fix::Sqrt(Fix a) {
    if (a.raw < 0) throw_out_of_range("Value must be non-negative.");
    if (a.raw == 0) return Zero;
    uint32_t s = math::sqrt_ulong(static_cast<uint64_t>(a.raw) << 18);
    return Fix(static_cast<int32_t>((s + 1) >> 1));
}

Fix Fix::CosRawLookup(int32_t i) {
    i %= 1440;
    if (i < 0) i += 1440;  // a negative index is the same angle one turn up
    if (i < 360) return Fix(_quarterSine[360 - i]);
    if (i < 720) return Fix(-_quarterSine[i - 360]);
    if (i < 1080) return Fix(-_quarterSine[1080 - i]);
    return Fix(_quarterSine[i - 1080]);
}

Fix Fix::CosRaw(int32_t rawAngle) {
    // The magnitude as unsigned, so MinValue (-32768 degrees) reads as +32768 degrees: the cosine is even.
    uint32_t t = rawAngle < 0 ? 0u - static_cast<uint32_t>(rawAngle) : static_cast<uint32_t>(rawAngle);
    int64_t f = t & 0x3FFF;
    int32_t i = static_cast<int32_t>(t >> 14);
    if (f == 0) return CosRawLookup(i);
    int64_t c0 = CosRawLookup(i).raw;
    int64_t c1 = CosRawLookup(i + 1).raw;
    return Fix(static_cast<int32_t>((f * c1 + (16384 - f) * c0 + 8192) >> 14));
}

Fix Fix::cos_degrees(Fix a) {
    return CosRaw(a.raw);
}
Fix Fix::sin_degrees(Fix a) {
    return CosRaw(wrap::sub(a.raw, kDegrees90));
}
Fix Fix::tan_degrees(Fix a) {
    return sin_degrees(a) / cos_degrees(a);
}

Fix Fix::Atan2(Fix yf, Fix xf) {
    int32_t x = xf.raw, y = yf.raw;
    if (x == 0 && y == 0) return Zero;
    int32_t angle = 0;
    if (x < 0) {
        if (y < 0) {
            angle = -kDegrees90;
            int32_t nx = wrap::neg(y);
            y = x;
            x = nx;
        } else if (y > 0) {
            angle = kDegrees90;
            int32_t nx = y;
            y = wrap::neg(x);
            x = nx;
        } else {
            angle = kDegrees180;
        }
    }
    for (int i = 0; i < 18; ++i) {
        if (y > 0) {
            angle = wrap::add(angle, _cordicAngles[i]);
            int32_t nx = wrap::add(x, y >> i);
            y = wrap::sub(y, x >> i);
            x = nx;
        } else if (y < 0) {
            angle = wrap::sub(angle, _cordicAngles[i]);
            int32_t nx = wrap::sub(x, y >> i);
            y = wrap::add(y, x >> i);
            x = nx;
        } else {
            break;
        }
    }
    return Fix(angle);
}

Fix Fix::Atan(Fix t) {
    return Atan2(t, One);
}

Fix Fix::Asin(Fix s) {
    return Atan2(s, Sqrt((One + s) * (One - s)));
}

Fix Fix::Acos(Fix c) {
    return Atan2(Sqrt((One + c) * (One - c)), c);
}

Fix Fix::Log2(Fix a) {
    if (a.raw <= 0) throw_out_of_range("Value must be positive.");
    int32_t result = 0;
    uint32_t v = static_cast<uint32_t>(a.raw);
    while (v < 65536u) {
        v <<= 1;
        result -= 65536;
    }
    while (v >= 131072u) {
        v >>= 1;
        result += 65536;
    }
    uint64_t z = v;
    int32_t b = 32768;
    for (int i = 0; i < 16; ++i) {
        z = (z * z) >> 16;
        if (z >= 131072u) {
            z >>= 1;
            result += b;
        }
        b >>= 1;
    }
    return Fix(result);
}

Fix Fix::Log(Fix a) {
    return Log2(a) * _ln2;
}
Fix Fix::Log10(Fix a) {
    return Log2(a) * _log10_2;
}

Fix Fix::Log(Fix a, Fix base) {
    if (base == from_int(2)) return Log2(a);
    if (base == e) return Log(a);
    if (base == from_int(10)) return Log10(a);
    return Log2(a) / Log2(base);
}

namespace math {

uint32_t sqrt_ulong(uint64_t x) {
    if (x == 0) return 0;
    if (x == 1) return 1;
    uint64_t r = x < (1ULL << 50) ? 33554432ULL : 4294967295ULL;
    for (;;) {
        uint64_t n = (r + x / r) >> 1;
        if (n >= r) break;
        r = n;
    }
    return static_cast<uint32_t>(r);
}

Fix cos_radians(Fix a) {
    Fix d = Fix(wrap::mul(a.raw, 180)) / Fix::pi;
    return Fix::CosRaw(d.raw);
}

Fix sin_radians(Fix a) {
    Fix d = Fix(wrap::mul(a.raw, 180)) / Fix::pi;
    return Fix::CosRaw(wrap::sub(d.raw, kDegrees90));
}

Fix get_closest_8_dir_angle_radians(Fix a) {
    constexpr int32_t kLimit = 60555;  // just above cos 22.5 degrees
    static_assert((Fix::pi / 2).raw == 102944 && (-Fix::pi / 2).raw == -102943);
    static_assert((Fix::pi / 4).raw == 51472 && (-Fix::pi / 4).raw == -51471);
    static_assert((Fix::pi * 3 / 4).raw == 154415 && (-Fix::pi * 3 / 4).raw == -154415);
    Fix c = cos_radians(a);
    Fix s = sin_radians(a);
    if (c.raw > kLimit) return Fix::Zero;
    if (s.raw > kLimit) return Fix::pi / 2;
    if (c.raw < -kLimit) return Fix::pi;
    if (s.raw < -kLimit) return -Fix::pi / 2;
    if (c.raw > 0 && s.raw > 0) return Fix::pi / 4;
    if (c.raw < 0 && s.raw > 0) return Fix::pi * 3 / 4;
    if (c.raw > 0 && s.raw < 0) return -Fix::pi / 4;
    if (c.raw < 0 && s.raw < 0) return -Fix::pi * 3 / 4;
    return Fix::Zero;
}

Fix pow(Fix a, Fix b) {
    if (a == Fix::One || b.raw == 0) return Fix::One;
    if (a.raw == 0) return Fix::Zero;
    if ((b.raw & 0xFFFF) == 0) {
        int32_t n = b.raw >> 16;
        if (n < 0) {
            a = Fix(wrap::low32(((int64_t{1} << 33) / a.raw + 1) >> 1));
            n = -n;
        }
        Fix result = Fix::One;
        while (n > 0) {
            if (n & 1) result = result * a;
            n >>= 1;
            a = a * a;
        }
        return result;
    }
    Fix t = b * Fix::Log2(a);
    int32_t k = wrap::add(t.raw, 32768) >> 16;
    int32_t result = k >= 0 ? wrap::shl(65536, k) : wrap::sar(65536, -k);
    int64_t f = wrap::sub(t.raw, wrap::shl(k, 16));
    int64_t x = (f * _ln2Const.Raw() + 32768) >> 16;
    if (x == 0) return Fix(result);
    int64_t sum = x, term = x;
    for (int i = 2; i <= 13 && term != 0; ++i) {
        term = (term * x + (int64_t{1} << 31)) >> 32;
        sum += (term * kInvFactConsts[i] + (int64_t{1} << 31)) >> 32;
    }
    return Fix(
        wrap::add(result, wrap::low32((static_cast<int64_t>(result) * sum + (int64_t{1} << 31)) >> 32)));
}

}  // namespace math

}  // namespace StoneFinchGames::CommonLib
