// The player's entry point: its whole run is player::run (player/app/Run.h).
#include "player/app/Run.h"

int main(int argc, char **argv)
{
    return player::run(argc, argv);
}
