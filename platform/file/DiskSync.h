#pragma once
// Flushing to disk what a save wrote, so that it outlasts a power cut. A file's data are
// flushed before it takes the old file's place; the folder that names it is flushed after,
// since a new file's name and a rename live in the folder, and until the folder reaches the
// disk a crash may bring back the old contents, or no file at all. The whole-file writer does
// every flush through the CDiskSync in force; a test may put one of its own in its place to
// see what is flushed, and when.

#include <string>

namespace plat {

class CDiskSync {
public:
    CDiskSync() = default;
    virtual ~CDiskSync() = default;
    CDiskSync(const CDiskSync&) = delete;
    CDiskSync& operator=(const CDiskSync&) = delete;

    // Flushes the data of fd, the open file just written at strPath; false, with errno set,
    // when the disk did not take them.
    virtual bool SyncFile(int fd, const std::string& strPath);
    // Flushes the names in strFolder. A folder that cannot be opened, or a file system that
    // will not flush one, is passed over: the save stands as written.
    virtual void SyncFolder(const std::string& strFolder);

    // The one in force: the system's, unless a test put another in its place.
    static CDiskSync& Current();
    // Puts pSync (not owned) in force for every later save; nullptr brings back the system's.
    static void Replace(CDiskSync* pSync);
};

} // namespace plat
