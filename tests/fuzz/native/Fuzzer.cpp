// fuzzer                              lists the subjects
// fuzzer --subject=NAME CORPUS [...]  adds that subject's seeds to the corpus folder and hands over to libFuzzer

#include "Subjects.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

const Subject* g_subject = nullptr;

void WriteSeeds(const std::filesystem::path& corpus)
{
    int number = 0;
    for (const Bytes& seed : g_subject->seeds())
        std::ofstream{corpus / ("seed-" + std::to_string(++number)), std::ios::binary} << AsText(seed);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(const int* count, char*** arguments)
{
    for (const Subject& subject : Subjects()) {
        if (*count < 3)
            std::cout << subject.name << '\n';
        else if ((*arguments)[1] == "--subject=" + std::string{subject.name})
            g_subject = &subject;
    }
    if (!g_subject)
        std::exit(*count < 3 ? EXIT_SUCCESS : EXIT_FAILURE);
    if (std::filesystem::is_directory((*arguments)[2]))
        WriteSeeds((*arguments)[2]);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    g_subject->parse({data, size});
    return 0;
}
