// CCreditSignoffModule: the credit approval library's module object. It holds nothing; a
// host that reaches the instance binds the library.

#ifndef TORVI_CREDIT_SIGNOFF_INCLUDE_CREDIT_SIGNOFF_CREDIT_SIGNOFF_MODULE_H_
#define TORVI_CREDIT_SIGNOFF_INCLUDE_CREDIT_SIGNOFF_CREDIT_SIGNOFF_MODULE_H_

class CCreditSignoffModule {
 public:
  // Made on first use (thread-safe), gone at the end of the process.
  static CCreditSignoffModule* GetInstance();

  CCreditSignoffModule(const CCreditSignoffModule&) = delete;
  // Copies nothing: there is nothing to copy.
  CCreditSignoffModule& operator=(const CCreditSignoffModule&) { return *this; }

 private:
  CCreditSignoffModule() {}
  ~CCreditSignoffModule() {}
};

#endif  // TORVI_CREDIT_SIGNOFF_INCLUDE_CREDIT_SIGNOFF_CREDIT_SIGNOFF_MODULE_H_
