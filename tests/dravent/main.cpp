/*
 * Builds the test and returns what runner::run() makes of it as the exit status.
 */
#include "dravent.h"
#include "run.h"

int main()
{
    return runner::run(dravent::school_test());
}
