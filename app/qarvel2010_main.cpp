// qarvel2010: the 2010 edition.
#include "window/program_main.h"

int main(int argc, char** argv)
{
    // ProgramMain's return value becomes the exit code of the process.
    return qarvel::ProgramMain(argc, argv, qarvel::Edition::Edition2010);
}
