// The allocator's settings for the game's executables (the game and its benchmarks), linked into each directly:
// nothing refers to it, so from a library it would never be linked.

// Read by the allocator before its first allocation. A scene's build touches tens of megabytes of fresh heap: in
// huge pages that is a few hundred page faults instead of thousands. One arena for every thread: the writer then
// reuses pages the frames already touched, where an arena of its own would fault (and clear) fresh huge pages in
// the middle of a level.
extern "C" const char* malloc_conf;
const char* malloc_conf = "thp:always,metadata_thp:always,narenas:1";
