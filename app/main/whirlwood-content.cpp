/*
 * Entry point that passes the command line to ContentTool::Run and exits with its result.
 */
#include "app/ContentTool.h"

int main(int argc, char** argv) { return ContentTool::Run(argc, argv); }
