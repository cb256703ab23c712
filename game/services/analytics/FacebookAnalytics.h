/*
 * Holds compile-time text constants in two nested structs, one for event names and one for
 * parameter keys, so a caller can pair them without making an object.
 */
#pragma once
// The standard app-event names and parameter names of Facebook's app-event scheme, for events
// sent with HollyfenSDK::LogByFacebook. The game sends none of them today.
namespace CUtil {

class FacebookAnalytics {
 public:
  // An identifier does not always mirror its text: ViewedContent is "fb_mobile_content_view" and
  // AchievedLevel is "fb_mobile_level_achieved". Use the constant and never build the text from
  // its name, because Facebook matches standard events by the exact string.
  struct AppEventName {
    static constexpr const char* ActivatedApp = "fb_mobile_activate_app";
    static constexpr const char* CompletedRegistration = "fb_mobile_complete_registration";
    static constexpr const char* ViewedContent = "fb_mobile_content_view";
    static constexpr const char* Searched = "fb_mobile_search";
    static constexpr const char* Rated = "fb_mobile_rate";
    static constexpr const char* CompletedTutorial = "fb_mobile_tutorial_completion";
    static constexpr const char* AddedToCart = "fb_mobile_add_to_cart";
    static constexpr const char* AddedToWishlist = "fb_mobile_add_to_wishlist";
    static constexpr const char* InitiatedCheckout = "fb_mobile_initiated_checkout";
    static constexpr const char* AddedPaymentInfo = "fb_mobile_add_payment_info";
    static constexpr const char* Purchased = "fb_mobile_purchase";
    static constexpr const char* AchievedLevel = "fb_mobile_level_achieved";
    static constexpr const char* UnlockedAchievement = "fb_mobile_achievement_unlocked";
    static constexpr const char* SpentCredits = "fb_mobile_spent_credits";
  };
  // These keys start with "fb_" alone, without the "mobile_" part that the event names carry, so
  // the two sets cannot be told apart by type but can by prefix.
  struct AppEventParameterName {
    // Facebook expects an ISO 4217 code here, such as "USD".
    static constexpr const char* Currency = "fb_currency";
    static constexpr const char* RegistrationMethod = "fb_registration_method";
    static constexpr const char* ContentType = "fb_content_type";
    static constexpr const char* ContentID = "fb_content_id";
    static constexpr const char* SearchString = "fb_search_string";
    // Facebook's scheme writes yes and no as "1" and "0".
    static constexpr const char* Success = "fb_success";
    static constexpr const char* MaxRatingValue = "fb_max_rating_value";
    static constexpr const char* PaymentInfoAvailable = "fb_payment_info_available";
    static constexpr const char* NumItems = "fb_num_items";
    static constexpr const char* Level = "fb_level";
    static constexpr const char* Description = "fb_description";
  };
};

}  // namespace CUtil
