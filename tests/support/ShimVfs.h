#pragma once

#include <sqlite3.h>

#include <new>
#include <string>

namespace testing_support {

// A VFS over the default one that passes every call through to it, for test disks that change a
// few calls: they override the hooks below. It is the default VFS while it lives (one at a time),
// so code that opens SQLite files without naming a VFS uses it. The hooks may be called from any
// thread that uses SQLite (a store's writer thread).
class ShimVfs {
public:
    explicit ShimVfs(const char* _name) {
        real = sqlite3_vfs_find(nullptr);
        vfs = *real;
        vfs.iVersion = 2;
        vfs.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
        vfs.zName = _name;
        vfs.pAppData = this;
        vfs.xOpen = &Open;
        vfs.xDelete = &Delete;
        vfs.xGetLastError = &GetLastError;
        vfs.pNext = nullptr;
        sqlite3_vfs_register(&vfs, 1);
    }
    virtual ~ShimVfs() {
        sqlite3_vfs_unregister(&vfs);
        sqlite3_vfs_register(real, 1);
    }
    ShimVfs(const ShimVfs&) = delete;
    ShimVfs& operator=(const ShimVfs&) = delete;

protected:
    struct File {
        sqlite3_file base;
        ShimVfs* shim;
        std::string name;
        // SQLITE_OPEN_MAIN_DB, SQLITE_OPEN_WAL, ... as opened.
        int flags;
        sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
        const sqlite3_io_methods& on() { return *real()->pMethods; }
    };

    // A file was opened (_file.real() holds it).
    virtual void Opened(File&) {}
    // A file is about to be deleted.
    virtual void Deleting(const char*) {}
    // The system error to report, or 0 for the real VFS's.
    virtual int LastError() { return 0; }
    virtual int Write(File& _file, const void* _data, int _amount, sqlite3_int64 _offset) {
        return _file.on().xWrite(_file.real(), _data, _amount, _offset);
    }
    virtual int Truncate(File& _file, sqlite3_int64 _size) { return _file.on().xTruncate(_file.real(), _size); }
    virtual int Sync(File& _file, int _flags) { return _file.on().xSync(_file.real(), _flags); }
    virtual int FileControl(File& _file, int _op, void* _arg) { return _file.on().xFileControl(_file.real(), _op, _arg); }
    virtual int ShmMap(File& _file, int _region, int _regionSize, int _extend, void volatile** _out) {
        return _file.on().xShmMap(_file.real(), _region, _regionSize, _extend, _out);
    }
    virtual int ShmUnmap(File& _file, int _delete) { return _file.on().xShmUnmap(_file.real(), _delete); }

    sqlite3_vfs* real = nullptr;

private:
    static ShimVfs& Of(sqlite3_vfs* _vfs) { return *static_cast<ShimVfs*>(_vfs->pAppData); }
    static File& Of(sqlite3_file* _file) { return *reinterpret_cast<File*>(_file); }

    static int Open(sqlite3_vfs* _vfs, sqlite3_filename _name, sqlite3_file* _file, int _flags, int* _outFlags) {
        ShimVfs& shim = Of(_vfs);
        File& file = Of(_file);
        new (&file.name) std::string(_name ? _name : "");
        file.shim = &shim;
        file.flags = _flags;
        file.base.pMethods = nullptr;
        const int code = shim.real->xOpen(shim.real, _name, file.real(), _flags, _outFlags);
        if (code != SQLITE_OK || !file.real()->pMethods) {
            file.name.~basic_string();
            return code;
        }
        shim.Opened(file);
        file.base.pMethods = &Methods;
        return SQLITE_OK;
    }
    static int Delete(sqlite3_vfs* _vfs, const char* _name, int _syncDir) {
        ShimVfs& shim = Of(_vfs);
        shim.Deleting(_name);
        return shim.real->xDelete(shim.real, _name, _syncDir);
    }
    static int GetLastError(sqlite3_vfs* _vfs, int _size, char* _text) {
        ShimVfs& shim = Of(_vfs);
        const int error = shim.LastError();
        return error != 0 ? error : shim.real->xGetLastError(shim.real, _size, _text);
    }

    static int Close(sqlite3_file* _f) {
        File& file = Of(_f);
        const int code = file.on().xClose(file.real());
        file.name.~basic_string();
        return code;
    }
    static int Read(sqlite3_file* _f, void* _out, int _amount, sqlite3_int64 _offset) {
        return Of(_f).on().xRead(Of(_f).real(), _out, _amount, _offset);
    }
    static int WriteCall(sqlite3_file* _f, const void* _data, int _amount, sqlite3_int64 _offset) {
        return Of(_f).shim->Write(Of(_f), _data, _amount, _offset);
    }
    static int TruncateCall(sqlite3_file* _f, sqlite3_int64 _size) { return Of(_f).shim->Truncate(Of(_f), _size); }
    static int SyncCall(sqlite3_file* _f, int _flags) { return Of(_f).shim->Sync(Of(_f), _flags); }
    static int FileSize(sqlite3_file* _f, sqlite3_int64* _size) { return Of(_f).on().xFileSize(Of(_f).real(), _size); }
    static int Lock(sqlite3_file* _f, int _level) { return Of(_f).on().xLock(Of(_f).real(), _level); }
    static int Unlock(sqlite3_file* _f, int _level) { return Of(_f).on().xUnlock(Of(_f).real(), _level); }
    static int CheckReservedLock(sqlite3_file* _f, int* _out) { return Of(_f).on().xCheckReservedLock(Of(_f).real(), _out); }
    static int FileControlCall(sqlite3_file* _f, int _op, void* _arg) { return Of(_f).shim->FileControl(Of(_f), _op, _arg); }
    static int SectorSize(sqlite3_file* _f) { return Of(_f).on().xSectorSize(Of(_f).real()); }
    static int DeviceCharacteristics(sqlite3_file* _f) { return Of(_f).on().xDeviceCharacteristics(Of(_f).real()); }
    static int ShmMapCall(sqlite3_file* _f, int _region, int _regionSize, int _extend, void volatile** _out) {
        return Of(_f).shim->ShmMap(Of(_f), _region, _regionSize, _extend, _out);
    }
    static int ShmLock(sqlite3_file* _f, int _offset, int _n, int _flags) {
        return Of(_f).on().xShmLock(Of(_f).real(), _offset, _n, _flags);
    }
    static void ShmBarrier(sqlite3_file* _f) { Of(_f).on().xShmBarrier(Of(_f).real()); }
    static int ShmUnmapCall(sqlite3_file* _f, int _delete) { return Of(_f).shim->ShmUnmap(Of(_f), _delete); }

    static constexpr sqlite3_io_methods Methods = {
        2,      &Close,          &Read,         &WriteCall,         &TruncateCall,      &SyncCall,
        &FileSize, &Lock,        &Unlock,       &CheckReservedLock, &FileControlCall,   &SectorSize,
        &DeviceCharacteristics,  &ShmMapCall,   &ShmLock,           &ShmBarrier,        &ShmUnmapCall,
        nullptr, nullptr,
    };

    sqlite3_vfs vfs{};
};

}  // namespace testing_support
