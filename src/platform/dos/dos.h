// DOS as our programs see it on Linux: drive letters mapped to host folders
// (QUILLET_DRIVES), DOS paths resolved case-insensitively, file handles, free space,
// attributes and time stamps, the critical-error and break hooks and the extended
// error information. Everything the programs do with files goes through here.
#pragma once

#include "platform/dos/attributes.h"
#include "platform/dos/critical.h"
#include "platform/dos/disk.h"
#include "platform/dos/drives.h"
#include "platform/dos/errors.h"
#include "platform/dos/files.h"
#include "platform/dos/paths.h"
