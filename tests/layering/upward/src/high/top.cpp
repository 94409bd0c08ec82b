#include "high/top.h"

#include "low/own.h"
