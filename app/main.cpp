/*
 * Passes the command line unchanged to RunKrovena and exits with its returned code.
 */
#include "ui/application.h"

int main(int argc, char** argv)
{
    return RunKrovena(argc, argv);
}
