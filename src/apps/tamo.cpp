/*
 * Hands the command line to the viewer and returns its exit code.
 */
#include "viewer/viewer.h"

int main(int argc, char** argv) {
    return viewer::tamo_main(argc, argv);
}
