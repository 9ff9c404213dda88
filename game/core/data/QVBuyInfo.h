// Row of the "BuyInfo" table: one coin pack of the coin offers.
#pragma once

#include <string>

#include "framework/core/QVModelBase.h"

namespace QV::Main {

class QVBuyInfo : public QVModelBase {
public:
    bool ParseDataRow(std::string_view dataRowString, const std::any& userData) override;
    bool ParseDataRow(const std::uint8_t* dataRowBytes, std::size_t startIndex, std::size_t length,
                      const std::any& userData) override;
    void GeneratePropertyArray() {}

    static constexpr std::string_view TableName = "BuyInfo";

    // Localization key of the name.
    std::string NameKey;
    // A number the advert packs do not use.
    int ExtraCount = 0;
    // Coins paid.
    int Num = 0;
    // Former amount shown when discounted.
    float ORGNum = 0.0f;
    // Discount percent; -1 none.
    int Discount = 0;
    // A number the advert packs do not use.
    float ExtraValue = 0.0f;
    // Kind of pack; advert packs are 3.
    int ItemType = 0;
    // Adverts per payment.
    int AdTimes = 0;
    // Atlas/sprite of the picture.
    std::string ItemImg;

private:
    template <class Reader>
    bool Read(Reader& r);
};

}  // namespace QV::Main
