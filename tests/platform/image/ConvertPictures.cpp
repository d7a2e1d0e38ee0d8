// convert_pictures FROM TO [FROM TO]...: reads and writes picture files for check_formats.py.
#include "platform/image/PictureFile.h"

#include <cstdio>

int main(int count, char** arguments)
{
    for (int i = 1; i + 1 < count; i += 2) {
        const Picture picture = ReadPictureFile(arguments[i]);
        if (picture.Empty() || !WritePictureFile(arguments[i + 1], picture)) {
            std::fprintf(stderr, "can't convert %s to %s\n", arguments[i], arguments[i + 1]);
            return 1;
        }
    }
    return 0;
}
