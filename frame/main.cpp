// penwhirl [FILE...]: starts the word processor, or hands the files to the
// copy already running for this user and exits.
#include "frame/application.h"

int main(int argc, char *argv[])
{
    return runPenwhirl(argc, argv);
}
