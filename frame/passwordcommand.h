#pragma once
// The technician's commands for the teacher's password, run in a terminal
// without a window: "penwhirl --set-password" stores a new one in the
// machine's settings (as root, or as a member of the group allowed to write
// them); "penwhirl --password-hash" prints the stored form of one, for
// copying into the machine settings of many computers. Both ask for the
// password twice without showing it.
#include <cstdio>

namespace PasswordCommand {

enum class Mode { Set, PrintHash };

// Reads the two entries from in (without echo when it is a terminal), asks
// and tells on err, prints a hash on out. Returns the exit status: 0 done,
// 1 refused (what was wrong is told on err).
int run(Mode mode, std::FILE *in, std::FILE *out, std::FILE *err);

} // namespace PasswordCommand
