#pragma once

#include <sqlite3.h>

#include <cerrno>
#include <cstdint>
#include <map>
#include <new>
#include <string>

namespace testing_support {

// A disk with little room left, for SQLite: a VFS over the default one that counts how many bytes
// the files it opened take and lets them grow by at most Free() more. Past that it fails the way
// the unix VFS fails when the system says ENOSPC: a write gives SQLITE_FULL, growing the
// shared-memory file gives SQLITE_IOERR_SHMSIZE with ENOSPC as the system error. It is the default
// VFS while it lives (one at a time), so code that opens SQLite files without naming a VFS uses it.
class FullDiskVfs {
public:
    explicit FullDiskVfs(std::int64_t _freeBytes) : free(_freeBytes) {
        real = sqlite3_vfs_find(nullptr);
        vfs = *real;
        vfs.iVersion = 2;
        vfs.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
        vfs.zName = "full-disk";
        vfs.pAppData = this;
        vfs.xOpen = &Open;
        vfs.xDelete = &Delete;
        vfs.xGetLastError = &GetLastError;
        vfs.pNext = nullptr;
        sqlite3_vfs_register(&vfs, 1);
    }
    ~FullDiskVfs() {
        sqlite3_vfs_unregister(&vfs);
        sqlite3_vfs_register(real, 1);
    }
    FullDiskVfs(const FullDiskVfs&) = delete;
    FullDiskVfs& operator=(const FullDiskVfs&) = delete;

    std::int64_t Free() const { return free; }
    void SetFree(std::int64_t _bytes) { free = _bytes; }

private:
    struct File {
        sqlite3_file base;
        FullDiskVfs* disk;
        std::string name;
        sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };

    static FullDiskVfs& Of(sqlite3_vfs* _vfs) { return *static_cast<FullDiskVfs*>(_vfs->pAppData); }
    static File& Of(sqlite3_file* _file) { return *reinterpret_cast<File*>(_file); }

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

    static int Open(sqlite3_vfs* _vfs, sqlite3_filename _name, sqlite3_file* _file, int _flags, int* _outFlags) {
        FullDiskVfs& disk = Of(_vfs);
        File& file = Of(_file);
        new (&file.name) std::string(_name ? _name : "");
        file.disk = &disk;
        file.base.pMethods = nullptr;
        const int code = disk.real->xOpen(disk.real, _name, file.real(), _flags, _outFlags);
        if (code != SQLITE_OK || !file.real()->pMethods) {
            file.name.~basic_string();
            return code;
        }
        sqlite3_int64 size = 0;
        file.real()->pMethods->xFileSize(file.real(), &size);
        if (!disk.sizes.contains(file.name)) disk.sizes[file.name] = size;
        file.base.pMethods = &Methods;
        return SQLITE_OK;
    }
    static int Delete(sqlite3_vfs* _vfs, const char* _name, int _syncDir) {
        FullDiskVfs& disk = Of(_vfs);
        disk.Shrink(_name, 0);
        disk.sizes.erase(_name);
        return disk.real->xDelete(disk.real, _name, _syncDir);
    }
    static int GetLastError(sqlite3_vfs* _vfs, int _size, char* _text) {
        FullDiskVfs& disk = Of(_vfs);
        return disk.lastError != 0 ? disk.lastError : disk.real->xGetLastError(disk.real, _size, _text);
    }

    static int Close(sqlite3_file* _file) {
        File& file = Of(_file);
        const int code = file.real()->pMethods->xClose(file.real());
        file.name.~basic_string();
        return code;
    }
    static int Read(sqlite3_file* _f, void* _out, int _amount, sqlite3_int64 _offset) {
        return Of(_f).real()->pMethods->xRead(Of(_f).real(), _out, _amount, _offset);
    }
    static int Write(sqlite3_file* _f, const void* _data, int _amount, sqlite3_int64 _offset) {
        File& file = Of(_f);
        if (!file.disk->Grow(file.name, _offset + _amount)) return SQLITE_FULL;
        return file.real()->pMethods->xWrite(file.real(), _data, _amount, _offset);
    }
    static int Truncate(sqlite3_file* _f, sqlite3_int64 _size) {
        File& file = Of(_f);
        if (!file.disk->Grow(file.name, _size)) return SQLITE_IOERR_TRUNCATE;
        file.disk->Shrink(file.name, _size);
        return file.real()->pMethods->xTruncate(file.real(), _size);
    }
    static int Sync(sqlite3_file* _f, int _flags) { return Of(_f).real()->pMethods->xSync(Of(_f).real(), _flags); }
    static int FileSize(sqlite3_file* _f, sqlite3_int64* _size) { return Of(_f).real()->pMethods->xFileSize(Of(_f).real(), _size); }
    static int Lock(sqlite3_file* _f, int _level) { return Of(_f).real()->pMethods->xLock(Of(_f).real(), _level); }
    static int Unlock(sqlite3_file* _f, int _level) { return Of(_f).real()->pMethods->xUnlock(Of(_f).real(), _level); }
    static int CheckReservedLock(sqlite3_file* _f, int* _out) {
        return Of(_f).real()->pMethods->xCheckReservedLock(Of(_f).real(), _out);
    }
    static int FileControl(sqlite3_file* _f, int _op, void* _arg) {
        // A size hint would grow the file past the count; the writes that follow are counted instead.
        if (_op == SQLITE_FCNTL_SIZE_HINT) return SQLITE_OK;
        return Of(_f).real()->pMethods->xFileControl(Of(_f).real(), _op, _arg);
    }
    static int SectorSize(sqlite3_file* _f) { return Of(_f).real()->pMethods->xSectorSize(Of(_f).real()); }
    static int DeviceCharacteristics(sqlite3_file* _f) {
        return Of(_f).real()->pMethods->xDeviceCharacteristics(Of(_f).real());
    }
    static int ShmMap(sqlite3_file* _f, int _region, int _regionSize, int _extend, void volatile** _out) {
        File& file = Of(_f);
        const std::int64_t needed = static_cast<std::int64_t>(_region + 1) * _regionSize;
        if (_extend && !file.disk->Grow(file.name + "-shm", needed)) {
            *_out = nullptr;
            return SQLITE_IOERR_SHMSIZE;
        }
        return file.real()->pMethods->xShmMap(file.real(), _region, _regionSize, _extend, _out);
    }
    static int ShmLock(sqlite3_file* _f, int _offset, int _n, int _flags) {
        return Of(_f).real()->pMethods->xShmLock(Of(_f).real(), _offset, _n, _flags);
    }
    static void ShmBarrier(sqlite3_file* _f) { Of(_f).real()->pMethods->xShmBarrier(Of(_f).real()); }
    static int ShmUnmap(sqlite3_file* _f, int _delete) {
        File& file = Of(_f);
        if (_delete) file.disk->Shrink(file.name + "-shm", 0);
        return file.real()->pMethods->xShmUnmap(file.real(), _delete);
    }

    static constexpr sqlite3_io_methods Methods = {
        2,          &Close,       &Read,     &Write,      &Truncate,   &Sync,       &FileSize,
        &Lock,      &Unlock,      &CheckReservedLock,     &FileControl, &SectorSize, &DeviceCharacteristics,
        &ShmMap,    &ShmLock,     &ShmBarrier, &ShmUnmap, nullptr,     nullptr,
    };

    sqlite3_vfs* real = nullptr;
    sqlite3_vfs vfs{};
    std::int64_t free;
    int lastError = 0;
    std::map<std::string, std::int64_t> sizes;
};

}  // namespace testing_support
