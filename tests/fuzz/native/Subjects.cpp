#include "Subjects.h"

#include "app/host/HostFormats.h"
#include "job/files/JobRecords.h"
#include "platform/cgeditor/page/LayoutRecord.h"
#include "platform/cgeditor/page/Templates.h"
#include "platform/image/Dib.h"
#include "platform/image/Targa.h"

#include <cassert>

namespace {

constexpr int SAMPLE_WIDTH = 5;
constexpr int SAMPLE_HEIGHT = 3;

Picture SamplePicture()
{
    Picture picture{SAMPLE_WIDTH, SAMPLE_HEIGHT, PIXEL_BLACK};
    picture.At(1, 1) = PixelFromColorRef(0x2040C0);
    picture.At(2, 1) = PIXEL_CLEAR;
    return picture;
}

bool IsInside(ByteView part, ByteView whole)
{
    return part.empty() || (part.data() >= whole.data() && part.data() + part.size() <= whole.data() + whole.size());
}

void CheckPicture(const Picture& picture)
{
    assert(picture.Empty() || picture.pixels.size() == static_cast<std::size_t>(picture.width) * picture.height);
}

std::vector<Bytes> LayoutSeeds()
{
    std::vector<Bytes> seeds;
    for (const cg::PageTemplate& each : cg::Templates())
        seeds.push_back(cg::EncodeLayout(each.page));
    return seeds;
}

// A page that was read must save and read again unchanged, or merely opening a job would modify it.
void ParseLayout(ByteView input)
{
    if (const auto page = cg::DecodeLayout(input)) {
        const Bytes saved = cg::EncodeLayout(*page);
        const auto again = cg::DecodeLayout(saved);
        assert(again && cg::EncodeLayout(*again) == saved);
    }
}

std::vector<Bytes> JobRecordSeeds()
{
    ByteWriter field;
    WriteFieldCommon(field, {});
    return {PackEventHeader({}), PackNameTable({"Paint<1,0>", "Logo"}), field.Take()};
}

void ParseJobRecord(ByteView input)
{
    const Bytes header = PackEventHeader(UnpackEventHeader(input));
    assert(header.size() == PackEventHeader({}).size());
    const std::vector<std::string> names = UnpackNameTable(input);
    assert(UnpackNameTable(PackNameTable(names)) == names);
    UnpackPaintList(input);
    ByteReader field{input};
    ReadFieldCommon(field);
}

std::vector<Bytes> DibSeeds()
{
    const Picture picture = SamplePicture();
    return {EncodeDib(picture, 8), EncodeDib(picture, 24), EncodeDib(picture, 32),
            DibToBmpFile(EncodeDib(picture, 24))};
}

void ParseDib(ByteView input)
{
    const auto layout = MeasureDib(input);
    assert(!layout || layout->TotalSize() <= input.size());
    CheckPicture(DecodeDib(input));
    DibToBmpFile(input);
}

std::vector<Bytes> TargaSeeds()
{
    return {image::EncodeTarga(SamplePicture(), false), image::EncodeTarga(SamplePicture(), true)};
}

void ParseTarga(ByteView input)
{
    CheckPicture(image::DecodeTarga(input));
}

Bytes SampleTitle()
{
    const Bytes dib = EncodeDib(SamplePicture(), 24);
    HostTitle title;
    title.layout = AsBytes("layout");
    title.block1 = AsBytes("first");
    title.block2 = AsBytes("second");
    title.picture = dib;
    title.name = "Name";
    return WriteTitleData(title);
}

void CheckTitle(const std::optional<HostTitle>& title, ByteView input)
{
    if (!title)
        return;
    for (const ByteView part : {title->layout, title->block1, title->block2, title->picture, AsBytes(title->name)})
        assert(IsInside(part, input));
}

std::vector<Bytes> HostBlockSeeds()
{
    constexpr std::uint32_t REQUEST_MAGIC = 0xF0F0AECB;
    constexpr std::uint32_t TABLE_ENTRY_SIZE = 12;
    const Bytes title = SampleTitle();
    const Bytes background(SamplePicture().pixels.size() * sizeof(Pixel), 1);
    std::vector<Bytes> seeds;
    for (const std::uint32_t tableOffset : {116, 628}) {
        ByteWriter out;
        out.UInt32(REQUEST_MAGIC);
        out.UInt32(1);
        out.PadTo(tableOffset);
        out.UInt32(tableOffset + TABLE_ENTRY_SIZE);
        out.UInt32(tableOffset + TABLE_ENTRY_SIZE + title.size());
        out.UInt32(background.size());
        out.Block(title);
        out.Block(background);
        seeds.push_back(out.Take());
    }
    return seeds;
}

void ParseHostBlock(ByteView input)
{
    constexpr int MOST_TITLES = 8;
    for (const OemState mode : {OEM_KESTO, OEM_GASTREL, OEM_HOSTED}) {
        for (const HostRequestEntry& entry :
             ReadHostRequest(input, mode, MOST_TITLES).value_or(HostRequestBlock{}).entries) {
            CheckTitle(entry.title, input);
            assert(IsInside(entry.background, input));
            CheckPicture(ReadHostBackground(entry.background, mode, SAMPLE_WIDTH, SAMPLE_HEIGHT));
        }
    }
}

std::vector<Bytes> TitleFileSeeds()
{
    return {WriteTitleFile({}, SampleTitle())};
}

void ParseTitleFile(ByteView input)
{
    CheckTitle(ReadTitleFile(input), input);
}

constexpr Subject SUBJECTS[]{
    {"layout", LayoutSeeds, ParseLayout},
    {"job-records", JobRecordSeeds, ParseJobRecord},
    {"dib", DibSeeds, ParseDib},
    {"targa", TargaSeeds, ParseTarga},
    {"host-block", HostBlockSeeds, ParseHostBlock},
    {"title-file", TitleFileSeeds, ParseTitleFile},
};

} // namespace

std::span<const Subject> Subjects()
{
    return SUBJECTS;
}
