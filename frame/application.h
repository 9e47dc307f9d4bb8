#pragma once
// The program's start: hand the files to a running copy, or start the frame.
struct StartOptions
{
    // Quit as soon as the first document is shown and the event queue is
    // empty (used by the start-up benchmark).
    bool quitWhenIdle = false;
};

int RunPenwhirl(int argc, char *argv[], const StartOptions &options = {});
