#pragma once
// One sound program: a block of 256 unpacked parameter bytes.
//
// Programs are shared by reference (ProgramRef). The block is shared
// explicitly as well: some writers change it in place, so that every holder of
// the same block sees the change, others install a new block.

#include <QByteArray>
#include <QString>
#include <memory>

class QPainter;

class MH_Program {
public:
    using Block = std::shared_ptr<QByteArray>;

    static constexpr int BLOCK_SIZE = 256;
    static constexpr int NAME_OFFSET = 184;
    static constexpr int NAME_LENGTH = 16;
    static constexpr int CATEGORY_OFFSET = 117;
    static constexpr int SEQUENCE_OFFSET = 120;

    // The program's block; other programs may hold the same one.
    Block Data;

    virtual ~MH_Program() = default;

    // Fields.
    virtual QByteArray Name() const;
    virtual void SetName(const QByteArray& text);
    virtual long long Cat() const;
    virtual void SetCat(long long category);
    virtual QString Category() const;
    virtual QByteArray Sequence1() const;
    virtual QByteArray Sequence2() const;
    virtual long long BPM() const;
    virtual long long ClockDiv1() const;
    virtual long long ClockDiv2() const;
    virtual QByteArray GetLayerA() const;
    virtual void SetLayerA(const QByteArray& block);
    virtual bool Arp_ON() const;
    virtual bool is_Unison() const;
    virtual QByteArray trimName() const;

    // Whole block.
    virtual bool OK();
    virtual QByteArray GetData() const;
    virtual void SetData(const QByteArray& block);
    virtual void CopyFrom(const MH_Program& source);
    virtual void INITIALIZE();
    virtual void SetSyxdata(const QByteArray& message);
    virtual void UnPackR(const QByteArray& message);
    virtual void UnPackE(const QByteArray& message);
    virtual void UnPackR_incomplete(const QByteArray& block);

    // Hand-overs to the editor and the instrument.
    virtual void Display(bool flag = false);
    virtual void sendEdit();
    virtual QString Transmit(long long bank, long long program);

    // Byte i of the block, 0 when the block does not reach it.
    int byteAt(int i) const;
};

using ProgramRef = std::shared_ptr<MH_Program>;
