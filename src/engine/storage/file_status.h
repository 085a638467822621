#pragma once

#include <string>

namespace wick {

/// What came of a call on a file or folder: success, or why not. Errors are errno's values, and three of our own for
/// what errno has no word for.
class [[nodiscard]] FileStatus {
public:
    static constexpr int kLink = -1;      // a link lies where a file or folder was wanted; it is never followed
    static constexpr int kNotPlain = -2;  // a pipe, device, socket or folder where a plain file was wanted
    static constexpr int kTooLarge = -3;  // more than the caller's bound; none of it is kept

    FileStatus() = default;
    explicit FileStatus(int error) : error(error) {}
    /// errno's value as it stands, or a failure with no number of its own.
    static FileStatus FromErrno();

    explicit operator bool() const { return error == 0; }
    int Error() const { return error; }

    /// Nothing is there: no file, or no folder on the way to it.
    bool IsMissing() const;
    /// What lies at the path is itself at fault, and will be so at the next try: a link, a folder, a pipe, a file too
    /// large. Any other failure, a permission, a lock, the descriptors or the disk, has nothing to say of the contents.
    bool IsInThePlace() const;
    /// In words, for a log or the player: "permission denied", "a link lies in its place", ...
    std::string Cause() const;

private:
    int error = 0;
};

}  // namespace wick
