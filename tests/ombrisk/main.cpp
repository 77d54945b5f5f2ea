/*
 * Hands the finished ombrisk test to the shared runner, whose result becomes the exit status.
 */
#include "ombrisk.h"
#include "run.h"

int main()
{
    return runner::run(ombrisk::school_test());
}
