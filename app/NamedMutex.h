#pragma once

namespace quenbrook {

// Makes an object named `name` exist for as long as this process lives, so that other programs can see
// that an instance runs. Nothing waits on it, and a second instance starts like the first: every failure
// is ignored.
void CreateNamedMutex(const char* name);

} // namespace quenbrook
