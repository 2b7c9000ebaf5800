#include "kobtools.h"
