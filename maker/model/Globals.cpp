#include "Globals.h"
namespace maker {
GlobalsModule Globals;
}
