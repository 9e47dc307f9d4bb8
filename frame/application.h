#pragma once
// The program's start: hand the files to a running copy, or start the frame.
struct StartOptions
{
    // Quit as soon as the first document is shown and the event queue is
    // empty (used by the start-up benchmark).
    bool quitWhenIdle = false;
};

class ShellOpen;
#include <QStringList>

// A second launch hands its files to the copy already running.
enum class HandOver {
    Done,        // every file was handed over
    Refused,     // the running copy refused one (the user has been told)
    NobodyThere, // no copy answered: this launch carries on as the program
};
HandOver handOverFiles(const ShellOpen &shell, const QStringList &files);

int runPenwhirl(int argc, char *argv[], const StartOptions &options = {});
