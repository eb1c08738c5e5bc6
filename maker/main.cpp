// The maker's entry point: its whole run is maker::run (maker/app/Run.h).
#include "maker/app/Run.h"

int main(int argc, char **argv)
{
    return maker::run(argc, argv);
}
