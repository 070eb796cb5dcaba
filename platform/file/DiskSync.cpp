/*
 * Puts the system's fsync behind a replaceable CDiskSync. Current hands out the instance Replace
 * last set, or the static system instance when none is set. Opening the folder with O_DIRECTORY
 * fails for anything but a folder, and a failed open skips the flush.
 */
#include "platform/file/DiskSync.h"

#include <fcntl.h>
#include <unistd.h>

namespace plat {

namespace {

CDiskSync*& ReplacedSync()
{
    static CDiskSync* s_pReplaced = nullptr;
    return s_pReplaced;
}

} // namespace

bool CDiskSync::SyncFile(int fd, const std::string&)
{
    return ::fsync(fd) == 0;
}

void CDiskSync::SyncFolder(const std::string& strFolder)
{
    const int fd = ::open(strFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

CDiskSync& CDiskSync::Current()
{
    static CDiskSync s_system;
    CDiskSync* pReplaced = ReplacedSync();
    return pReplaced != nullptr ? *pReplaced : s_system;
}

void CDiskSync::Replace(CDiskSync* pSync)
{
    ReplacedSync() = pSync;
}

} // namespace plat
