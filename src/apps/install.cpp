/*
 * Hands the command line to the installer and returns its exit code.
 */
#include "installer/installer.h"

int main(int argc, char** argv) {
    return installer::install_main(argc, argv);
}
