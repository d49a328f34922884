/*
 * Turns an errno value into a TFileCause, and a cause into words. FileCauseOf maps the error code;
 * when the code is 0, it looks at the name itself with stat to tell a folder or a special file
 * from a regular one. FileCauseMessage gives the cause as a TText for the windows, and
 * FileCauseEnglish gives it as a plain English string. Both fall back to naming the number for
 * fcUnknown and for any cause they do not list, so the two switches must be kept in step.
 */
#include "platform/FileCause.h"

#include <sys/stat.h>

#include <cerrno>

TFileCause FileCauseOf(const std::string& path, int err) {
    switch (err) {
        // ENOTDIR joins ENOENT because a part of the path that is not a folder means the named
        // file cannot be there either.
        case ENOENT:
        case ENOTDIR:
            return fcMissing;
        case EACCES:
        case EPERM:
            return fcPermission;
        case EISDIR:
            return fcFolder;
        case EROFS:
            return fcReadOnly;
        case ENOSPC:
            return fcNoSpace;
        case EDQUOT:
            return fcQuota;
        case EFBIG:
            return fcTooLarge;
        case EIO:
            return fcIO;
        // ReplaceFile also reports ENXIO itself for an existing target that is not a regular file,
        // so both codes land on fcNotRegular.
        case ENXIO:
        case ENODEV:
            return fcNotRegular;
        // A 0 comes from ReadRegularFile when it refused a name for not being a regular file; a
        // name stat cannot look at, or one that is regular after all, gives fcUnknown.
        case 0: {
            struct stat st {};
            if (::stat(path.c_str(), &st) != 0) return fcUnknown;
            if (S_ISDIR(st.st_mode)) return fcFolder;
            return S_ISREG(st.st_mode) ? fcUnknown : fcNotRegular;
        }
        default:
            return fcUnknown;
    }
}

TText FileCauseMessage(TFileCause cause, int err) {
    switch (cause) {
        case fcMissing:
            // QT_TRANSLATE_NOOP only marks the source text under the FileCause context; the TText
            // keeps both, so the words are translated later rather than here.
            return {"FileCause", QT_TRANSLATE_NOOP("FileCause", "файл или папка не найдены")};
        case fcPermission:
            return {"FileCause", QT_TRANSLATE_NOOP("FileCause", "нет прав доступа")};
        case fcFolder:
            return {"FileCause", QT_TRANSLATE_NOOP("FileCause", "это папка, а не файл")};
        case fcNotRegular:
            return {"FileCause",
                    QT_TRANSLATE_NOOP("FileCause", "это не обычный файл (канал или устройство)")};
        case fcReadOnly:
            return {"FileCause", QT_TRANSLATE_NOOP("FileCause", "диск доступен только для чтения")};
        case fcNoSpace:
            return {"FileCause", QT_TRANSLATE_NOOP("FileCause", "на диске недостаточно места")};
        case fcQuota:
            return {"FileCause", QT_TRANSLATE_NOOP("FileCause", "превышена дисковая квота")};
        case fcTooLarge:
            return {"FileCause",
                    QT_TRANSLATE_NOOP("FileCause", "превышен допустимый размер файла")};
        case fcIO:
            return {"FileCause", QT_TRANSLATE_NOOP("FileCause", "ошибка ввода-вывода")};
        default:
            // The error number fills the %1 placeholder, so err 71 is passed as the argument "71".
            return {"FileCause",
                    QT_TRANSLATE_NOOP("FileCause", "системная ошибка %1"),
                    {std::to_string(err)}};
    }
}

std::string FileCauseEnglish(TFileCause cause, int err) {
    switch (cause) {
        case fcMissing:
            return "no such file or folder";
        case fcPermission:
            return "permission denied";
        case fcFolder:
            return "it is a folder";
        case fcNotRegular:
            return "not a regular file (a FIFO or a device)";
        case fcReadOnly:
            return "read-only file system";
        case fcNoSpace:
            return "no space left on the disk";
        case fcQuota:
            return "disk quota exceeded";
        case fcTooLarge:
            return "file too large";
        case fcIO:
            return "input/output error";
        default:
            return "system error " + std::to_string(err);
    }
}
