// The system's font configuration, read on a thread of its own while Qt
// starts: it takes longer to read than the rest of the first window's
// making.
#pragma once

namespace vcl {

// Starts the read (once; again after a wait, it finds the configuration read).
void ReadFontConfigurationAhead();

// Waits for the read started ahead, if any. Anything that measures or draws
// text waits first: fontconfig does not wait for a read under way on another
// thread, it reads the whole configuration again and throws one copy away.
void WaitForFontConfiguration();

}  // namespace vcl
