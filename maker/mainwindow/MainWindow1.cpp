#include "MainWindow1.h"
