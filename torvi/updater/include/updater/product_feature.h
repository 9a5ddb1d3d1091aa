// The product's texts that the updater needs: the window name of the terminal's hidden
// notify window, and the product's name in the dialog's lines.

#ifndef TORVI_UPDATER_INCLUDE_UPDATER_PRODUCT_FEATURE_H_
#define TORVI_UPDATER_INCLUDE_UPDATER_PRODUCT_FEATURE_H_

#include <memory>
#include <string>

namespace updater {

class TorviUpdaterProductFeature {
 public:
  virtual ~TorviUpdaterProductFeature() = default;
  virtual std::string GetMainWindowName() const = 0;
  virtual std::string GetVersionCaption() const = 0;
};

class ClientTorviUpdaterProductFeature : public TorviUpdaterProductFeature {
 public:
  std::string GetMainWindowName() const override { return "__DAZAROVA__"; }
  std::string GetVersionCaption() const override { return "TORVI Client Version"; }
};

inline std::shared_ptr<TorviUpdaterProductFeature> MakeProductFeature() {
  return std::make_shared<ClientTorviUpdaterProductFeature>();
}

}  // namespace updater

#endif  // TORVI_UPDATER_INCLUDE_UPDATER_PRODUCT_FEATURE_H_
