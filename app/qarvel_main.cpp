// qarvel: the current edition.
#include "window/program_main.h"

int main(int argc, char** argv)
{
    return qarvel::ProgramMain(argc, argv, qarvel::Edition::Current);
}
