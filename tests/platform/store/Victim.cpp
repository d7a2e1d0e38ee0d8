// Adds pictures to the store in the given folder, and removes the even-numbered ones again, until it is killed.
#include "tests/platform/store/TestPictures.h"

int main(int count, char** arguments)
{
    store::Catalog catalog;
    if (count != 2 || !catalog.Open(arguments[1]))
        return 1;
    while (const int number = AddNext(catalog)) {
        if (number % 2 && !catalog.Remove(std::array{number - 1}))
            break;
    }
    return 1;
}
