// The kelvarn program.
#include <cstdio>

int main(int, char**) {
    std::printf("Kelvarn v02\n");
    std::fprintf(stderr, "Kelvarn cannot start yet: it has no game data (\"../data/bigfile\" is not built).\n");
    return 1;
}
