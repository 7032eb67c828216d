/*
 * Passes the arguments, without the program's name, to runProgram.
 */
#include <string>
#include <vector>

#include "app/Modes.h"

int main(int argc, char** argv) { return app::runProgram(std::vector<std::string>(argv + 1, argv + argc)); }
