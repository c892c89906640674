// holdout-sim: the headless command-line front end.
#include "SimCommands.h"

int main(int argc, char** argv) { return sim::Run(argc, argv); }
