// The product's texts that the updater needs: the window name of the terminal's hidden
// notify window, and the product's name in the dialog's lines.
#pragma once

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
