/*
 * Sorts an error number into broad kinds and into words. The class's own codes are negative, so
 * they cannot clash with errno's positive values, and 0 is success.
 */
#include "engine/storage/file_status.h"

#include <cerrno>
#include <cstring>

namespace wick {

// To be called straight after the failed call, before another can change errno. A 0 would read as
// success, so EIO takes its place.
FileStatus FileStatus::FromErrno() {
    return FileStatus(errno != 0 ? errno : EIO);
}

bool FileStatus::IsMissing() const {
    // ENOTDIR, a file where the path needs a folder, is not counted as missing but as a fault in
    // the place.
    return error == ENOENT;
}

bool FileStatus::IsInThePlace() const {
    switch (error) {
        case kLink:
        case kNotPlain:
        case kTooLarge:
        case ELOOP:
        case EISDIR:
        case ENOTDIR:
        case ENXIO:  // a pipe with no reader, or a device with no driver
            return true;
        // Success and a missing file end here too, so false alone does not mean that a file is
        // there.
        default: return false;
    }
}

std::string FileStatus::Cause() const {
    switch (error) {
        case 0: return "no fault";
        case kLink:
        case ELOOP: return "a link lies in its place";
        case kNotPlain:
        case ENXIO: return "it is not a plain file";
        case kTooLarge:
        case EFBIG: return "it is larger than it may be";
        case ENOENT: return "it is missing";
        case EISDIR: return "a folder lies in its place";
        case ENOTDIR: return "a file lies in the place of one of its folders";
        case EACCES:
        case EPERM: return "permission denied";
        case EMFILE:
        case ENFILE: return "too many files are open";
        case EAGAIN: return "another program holds it";
        case ENOSPC:
        case EDQUOT: return "the disk is full";
        case EROFS: return "the disk is read-only";
        case EIO: return "the disk could not be read or written";
        default: return std::strerror(error);
    }
}

}  // namespace wick
