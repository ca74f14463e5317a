#pragma once

#include <cerrno>
#include <cstdint>
#include <map>
#include <string>

#include "tests/support/ShimVfs.h"

namespace testing_support {

// A disk with little room left, for SQLite: a VFS over the default one that counts how many bytes
// the files it opened take and lets them grow by at most Free() more. Past that it fails the way
// the unix VFS fails when the system says ENOSPC: a write gives SQLITE_FULL, growing the
// shared-memory file gives SQLITE_IOERR_SHMSIZE with ENOSPC as the system error. The default VFS
// while it lives (ShimVfs). Its room is set between flushes, never while one runs.
class FullDiskVfs final : public ShimVfs {
public:
    explicit FullDiskVfs(std::int64_t _freeBytes) : ShimVfs("full-disk"), free(_freeBytes) {}

    std::int64_t Free() const { return free; }
    void SetFree(std::int64_t _bytes) { free = _bytes; }

private:
    // Takes _to - size bytes from the free room for the file _name; false when there is not enough.
    bool Grow(const std::string& _name, std::int64_t _to) {
        std::int64_t& size = sizes[_name];
        if (_to <= size) return true;
        if (_to - size > free) {
            lastError = ENOSPC;
            return false;
        }
        free -= _to - size;
        size = _to;
        lastError = 0;
        return true;
    }
    void Shrink(const std::string& _name, std::int64_t _to) {
        std::int64_t& size = sizes[_name];
        if (_to >= size) return;
        free += size - _to;
        size = _to;
    }

    void Opened(File& _file) override {
        sqlite3_int64 size = 0;
        _file.on().xFileSize(_file.real(), &size);
        if (!sizes.contains(_file.name)) sizes[_file.name] = size;
    }
    void Deleting(const char* _name) override {
        Shrink(_name, 0);
        sizes.erase(_name);
    }
    int LastError() override { return lastError; }
    int Write(File& _file, const void* _data, int _amount, sqlite3_int64 _offset) override {
        if (!Grow(_file.name, _offset + _amount)) return SQLITE_FULL;
        return ShimVfs::Write(_file, _data, _amount, _offset);
    }
    int Truncate(File& _file, sqlite3_int64 _size) override {
        if (!Grow(_file.name, _size)) return SQLITE_IOERR_TRUNCATE;
        Shrink(_file.name, _size);
        return ShimVfs::Truncate(_file, _size);
    }
    int FileControl(File& _file, int _op, void* _arg) override {
        // A size hint would grow the file past the count; the writes that follow are counted instead.
        if (_op == SQLITE_FCNTL_SIZE_HINT) return SQLITE_OK;
        return ShimVfs::FileControl(_file, _op, _arg);
    }
    int ShmMap(File& _file, int _region, int _regionSize, int _extend, void volatile** _out) override {
        const std::int64_t needed = static_cast<std::int64_t>(_region + 1) * _regionSize;
        if (_extend && !Grow(_file.name + "-shm", needed)) {
            *_out = nullptr;
            return SQLITE_IOERR_SHMSIZE;
        }
        return ShimVfs::ShmMap(_file, _region, _regionSize, _extend, _out);
    }
    int ShmUnmap(File& _file, int _delete) override {
        if (_delete) Shrink(_file.name + "-shm", 0);
        return ShimVfs::ShmUnmap(_file, _delete);
    }

    std::int64_t free;
    int lastError = 0;
    std::map<std::string, std::int64_t> sizes;
};

}  // namespace testing_support
