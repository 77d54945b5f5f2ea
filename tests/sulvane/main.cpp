/*
 * Hands the finished sulvane test to the shared runner, whose result becomes the exit status.
 */
#include "run.h"
#include "sulvane.h"

int main()
{
    return runner::run(sulvane::school_test());
}
