// The program's main as a routine that the fuzzer and the tests call in
// their own process.
#define main zyklor_programm
#include "../app/main.cpp"
