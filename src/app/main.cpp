// The kelvarn program.
#include "app/program.h"

int main(int, char**) {
    return StoneFinchGames::CommonLib::program::Main();
}
