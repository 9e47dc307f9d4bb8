// Start-up benchmark: the whole program from process start until its first
// document is shown and the event queue has run empty, then it quits.
#include "frame/application.h"

int main(int argc, char *argv[])
{
    StartOptions options;
    options.quitWhenIdle = true;
    return runPenwhirl(argc, argv, options);
}
