/*
 * Hands the finished test to runner::run(), whose result becomes the exit status.
 */
#include "kelmora.h"
#include "run.h"

int main()
{
    return runner::run(kelmora::school_test());
}
