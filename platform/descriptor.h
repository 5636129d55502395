#pragma once
// An open file descriptor that closes itself.
#include <unistd.h>

#include <string>
#include <utility>

class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    ~Descriptor() { Close(); }

    int Get() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }
    // False when closing reports an error (a write that failed late, on some file systems).
    bool Close() { return fd_ < 0 || ::close(std::exchange(fd_, -1)) == 0; }

private:
    int fd_;
};

// A name that opens the file behind the descriptor again, also one opened with O_PATH, with
// which the path calls (getxattr, access) reach that very file whatever its name now leads to.
inline std::string DescriptorPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }
