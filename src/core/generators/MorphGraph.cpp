// The morph graph: one narrow column per plotted row, three short marks in
// it at the row's value in program A, program B and the step shown (0 at the
// top), in the colour of the parameter's group. Values of parameters that
// reach 128 or more are halved, so every column spans the same height.

#include "core/generators/GeneratParClass.h"

#include "core/app/BundleItems.h"
#include "core/params/Module_GenSupport.h"
#include "core/program/MH_Program.h"

#include <QPainter>

namespace {

// The colours of groups 0 to 31; 32 to 127 are a ramp, the rest black.
constexpr QRgb kGroupColours[32] = {
    0xFFFFFF, 0x11EEE9, 0xEDCE96, 0xFF8000, 0xFFFF00, 0x00FFFF, 0x00FF40, 0xFD93BB,
    0xFF8040, 0xC0C0C0, 0x20B7FF, 0xFFA54A, 0x35FF35, 0xFF9DCE, 0x9F9FFF, 0xC2BFF0,
    0xF0F000, 0xCCCCFF, 0xDDEEEA, 0xC0C0C0, 0xC0C0C0, 0x11EEE9, 0xEDCE96, 0xFF8000,
    0xFFFF00, 0x00FFFF, 0x00FF40, 0xFD93BB, 0xFF8040, 0xC0C0C0, 0x20B7FF, 0xFFA54A,
};

constexpr int MARK_HEIGHT = 4;

} // namespace

void GeneratParClass::mh_InitializeMe(long long left, long long top, long long width, long long height)
{
    mh_Left = left;
    mh_Top = top;
    mh_Width = width;
    mh_Height = height;
    mh_PPP_image = QImage(int(std::max(width, 0LL)), int(std::max(height, 0LL)), QImage::Format_RGB32);
    mh_PPP_image.fill(Qt::black);
    for (int i = 0; i < 32; ++i)
        mh_Kolory[size_t(i)] = qRgb(qRed(kGroupColours[i]), qGreen(kGroupColours[i]), qBlue(kGroupColours[i]));
    // Blue 256 - 2i reaches 256 only below index 32, so it always fits a byte.
    for (int i = 32; i <= 127; ++i)
        mh_Kolory[size_t(i)] = qRgb(2 * i, 2 * i, 256 - 2 * i);
}

void GeneratParClass::mh_SetGraph(QPainter& g, long long position)
{
    mh_Par_MA.clear();
    mh_Par_DA.clear();
    mh_Par_RA.clear();
    mh_Par_G.clear();
    const auto& steps = Module_GenSupport::Morphers;
    const MH_Program* a = MOM_Z12.get();
    const MH_Program* b = DAD_Z12.get();
    const MH_Program* step =
        position >= 0 && position < (long long)steps.size() ? steps[size_t(position)].get() : nullptr;
    // Without all three programs nothing is plotted and g keeps its picture.
    if (a && b && step) {
        for (long long j = 0; j <= GenPar_Count && j < (long long)GenPar_Inx.size(); ++j) {
            if (!RowTakesPart(j))
                continue;
            const long long k = GenPar_Inx[size_t(j)];
            const KelVirCont* d =
                k >= 0 && k < (long long)Module_GenSupport::ParV.size() ? Module_GenSupport::ParV[size_t(k)].get() : nullptr;
            if (!d)
                continue;
            const int divisor = d->Max < 128 ? 1 : 2;
            mh_Par_G.push_back(d->Group);
            mh_Par_MA.push_back(a->byteAt(int(k)) / divisor);
            mh_Par_DA.push_back(b->byteAt(int(k)) / divisor);
            mh_Par_RA.push_back(step->byteAt(int(k)) / divisor);
        }
    }
    mh_SetParams();
    mh_PaintGraph(g);
}

void GeneratParClass::mh_SetParams()
{
    mh_Par_End = (long long)mh_Par_MA.size() - 1;
    // The pitch divides by the highest index, so the last column starts at the right edge.
    mh_Spacer = float(double(mh_Width) / double(mh_Par_End));
}

void GeneratParClass::mh_PaintGraph(QPainter& g)
{
    if (mh_Par_End < 1 || mh_PPP_image.isNull())
        return;
    // Each column's marks in its group's colour: an outline mh_Spacer wide
    // and 4 high (Qt's outline covers one pixel more each way).
    const auto marks = [this](QPainter& p, std::initializer_list<const std::vector<long long>*> rows) {
        p.setBrush(Qt::NoBrush);
        for (long long i = 0; i <= mh_Par_End; ++i) {
            const long long group = mh_Par_G[size_t(i)];
            const QRgb colour = group >= 0 && group < (long long)mh_Kolory.size() ? mh_Kolory[size_t(group)] : 0;
            p.setPen(QColor::fromRgb(colour));
            const double x = double(i) * double(mh_Spacer);
            for (const std::vector<long long>* row : rows)
                p.drawRect(QRectF(x, double((*row)[size_t(i)]), double(mh_Spacer) - 1, MARK_HEIGHT - 1));
        }
    };
    // A's and B's marks stay while the slider moves: they are drawn again
    // only for another pair, other rows or another size.
    std::vector<long long> key = mh_Par_MA;
    key.insert(key.end(), mh_Par_DA.begin(), mh_Par_DA.end());
    key.insert(key.end(), mh_Par_G.begin(), mh_Par_G.end());
    key.push_back(mh_Width);
    key.push_back(mh_Height);
    if (mh_Pair_image.isNull() || key != mh_Pair_key) {
        const QImage background = ::morphpic();
        if (background.isNull())
            return;
        mh_Pair_image = QImage(mh_PPP_image.size(), mh_PPP_image.format());
        mh_Pair_image.fill(Qt::black);
        QPainter p(&mh_Pair_image);
        p.drawImage(QPoint(0, 0), background);
        marks(p, {&mh_Par_MA, &mh_Par_DA});
        mh_Pair_key = std::move(key);
    }
    QPainter p(&mh_PPP_image);
    p.drawImage(QPoint(0, 0), mh_Pair_image);
    marks(p, {&mh_Par_RA});
    p.end();
    g.drawImage(QPoint(0, 0), mh_PPP_image);
}
