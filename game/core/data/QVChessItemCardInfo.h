// Row of the "ChessItemCardInfo" table: one party item card; row i is card type i.
#pragma once

#include <string>

#include "framework/core/QVModelBase.h"

namespace QV::Main {

class QVChessItemCardInfo : public QVModelBase {
public:
    bool ParseDataRow(std::string_view dataRowString, const std::any& userData) override;
    bool ParseDataRow(const std::uint8_t* dataRowBytes, std::size_t startIndex, std::size_t length,
                      const std::any& userData) override;
    void GeneratePropertyArray() {}

    static constexpr std::string_view TableName = "ChessItemCardInfo";

    // ItemCardType.
    int CardType = 0;
    // Description key.
    std::string Instructions;
    // Card face sprite.
    std::string CardImgPath;
    // Item sprite.
    std::string ItemImgPath;
    // Price in stars.
    int Prize = 0;
    // Weight in random draws.
    int Probability = 0;
    // Name key.
    std::string Name;

private:
    template <class Reader>
    bool Read(Reader& r);
};

}  // namespace QV::Main
