/*
 * Plays out ad starts, loads and shows on game time, queueing their results as closures through
 * post(). A dispatcher component drains that queue once a frame, so handlers run from its update
 * and not from inside the call. A filled load marks an ad ready, a show turns it into the one card
 * on screen, and the presenter's close handler ends the card and decides the reward. Banners are
 * kept by id, which their view objects use to reach them.
 */
#include "ads/sdk/sdk.h"

#include <cassert>
#include <utility>

#include "engine/behaviour.h"
#include "engine/clock.h"
#include "engine/scene/world.h"

namespace mediation {

namespace {

// Hands the SDK's events to the game on the main thread, once a frame, as the platform's SDK does
// through an object of its own in the scene.
class SdkDispatcher : public engine::Behaviour {
 public:
  void update() override { world().system<Sdk>().deliver_due_events(); }
};

}  // namespace

Sdk::Sdk(engine::World& world)
    : engine::System(world),
      interstitial_(*this),
      rewarded_(*this),
      presenter_(std::make_unique<HeadlessPresenter>()) {
  presenter_->set_close_handler([this] { card_closed(); });
}

Sdk::~Sdk() = default;

Sdk& Sdk::get() { return engine::World::current().system<Sdk>(); }

void Sdk::set_presenter(std::unique_ptr<AdPresenter> presenter) {
  assert(presenter && "the SDK needs a presenter");
  // The SDK, not the presenter, holds what is on screen, so the new presenter can be brought up to
  // date before it takes over; the card keeps its start time.
  if (card_) presenter->show_card(card_->ad->format());
  for (const auto& [id, banner] : banners_) {
    if (banner.shown) presenter->show_banner(banner.size, banner.position);
  }
  presenter_ = std::move(presenter);
  presenter_->set_close_handler([this] { card_closed(); });
}

void Sdk::post(double latency, std::function<void()> deliver) {
  engine::World& w = world();
  if (!dispatcher_) {
    engine::GameObject& go = w.create_object("(mediation sdk)");
    // Without this a scene change would take the dispatcher away with events still queued.
    go.set_survives_scene_loads(true);
    go.add_component<SdkDispatcher>();
    dispatcher_ = go;
  }
  pending_.push_back(Pending{w.clock().frame(), w.time(), latency, std::move(deliver)});
}

void Sdk::deliver_due_events() {
  const std::uint64_t frame = world().clock().frame();
  const double now = world().time();
  std::vector<Pending> due;
  std::vector<Pending> later;
  for (Pending& p : pending_) {
    // Both conditions count: an event posted in frame 10 with latency 0 waits for frame 11, and
    // one posted at time 5.0 with latency 1.5 waits until about 6.5.
    const bool ready = p.frame < frame && engine::time_reached(now - p.time, p.latency);
    (ready ? due : later).push_back(std::move(p));
  }
  // The rest must be back in pending_ before the handlers run: a handler that calls load() posts
  // into pending_, and a later assignment would wipe that out.
  pending_ = std::move(later);
  // Handlers may raise further events; those go to pending_ and wait for a later frame.
  for (Pending& p : due) p.deliver();
}

// ---------------------------------------------------------------- start-up

void Sdk::initialize() {
  // A failed start leaves both flags false, so initialize() can be called again after it.
  if (initializing_ || initialized_) return;
  initializing_ = true;
  const bool fails = config_.init_fails;
  post(config_.init_latency, [this, fails] {
    initializing_ = false;
    initialized_ = !fails;
    const Error error =
        fails ? Error(ErrorCode::init_failed, "Initialization failed: the ad network did not respond")
              : Error();
    initialized.raise(!fails, error);
  });
}

// ---------------------------------------------------------------- full-screen ads

void FullScreenAd::load() { sdk_.load(*this); }
void FullScreenAd::show() { sdk_.show(*this); }

void Sdk::load(FullScreenAd& ad) {
  if (ad.loading_) return;
  ad.loading_ = true;
  // Start state and fill are taken at the request, so a load asked for before the start completes
  // fails even if the SDK is up when the latency ends.
  const bool started = initialized_;
  const bool fills = config_.fill;
  post(config_.load_latency, [&ad, started, fills] {
    // Cleared before the raise, so a handler may ask for the next load.
    ad.loading_ = false;
    if (!started) {
      ad.load_failed.raise(ad, Error(ErrorCode::not_loaded, "The SDK is not initialized"));
    } else if (!fills) {
      ad.loaded_ = false;
      ad.load_failed.raise(ad, Error(ErrorCode::no_fill, "No fill"));
    } else {
      ad.loaded_ = true;
      ad.loaded.raise(ad);
    }
  });
}

void Sdk::show(FullScreenAd& ad) {
  if (!ad.loaded_) {
    post(0, [&ad] { ad.open_failed.raise(ad, Error(ErrorCode::not_loaded, "No ad is loaded")); });
    return;
  }
  // Refused before loaded_ is cleared, so this ad stays ready for a later show.
  if (card_) {
    post(0,
         [&ad] { ad.open_failed.raise(ad, Error(ErrorCode::already_showing, "Another ad is on screen")); });
    return;
  }
  ad.loaded_ = false;  // an ad is shown once, whether or not it opens
  if (config_.open_fails) {
    post(0,
         [&ad] { ad.open_failed.raise(ad, Error(ErrorCode::display_failed, "The ad failed to display")); });
    return;
  }
  card_ = Card{&ad, world().time()};
  presenter_->show_card(ad.format());
  post(0, [&ad] { ad.opened.raise(ad); });
}

void Sdk::card_closed() {
  if (!card_) return;
  FullScreenAd& ad = *card_->ad;
  // Watch time is game time: with rewarded_seconds at 15, a close after 10 seconds posts closed
  // alone, while one after 20 posts earned and then closed.
  const bool earned = ad.format() == AdFormat::rewarded &&
                      engine::time_reached(world().time() - card_->shown_at, config_.rewarded_seconds);
  card_.reset();
  presenter_->close_card();
  if (earned) post(0, [this] { rewarded_.earned.raise(rewarded_); });
  post(0, [&ad] { ad.closed.raise(ad); });
}

// ---------------------------------------------------------------- banners

std::unique_ptr<BannerView> Sdk::create_banner(BannerSize size, BannerPosition position) {
  const std::uint64_t id = next_banner_id_++;
  banners_.emplace(id, Banner{size, position});
  return std::unique_ptr<BannerView>(new BannerView(*this, id));
}

void BannerView::load() {
  if (sdk_) sdk_->load_banner(id_);
}

void BannerView::destroy() {
  if (!sdk_) return;
  sdk_->destroy_banner(id_);
  sdk_ = nullptr;
}

void Sdk::load_banner(std::uint64_t id) {
  if (!config_.fill || !initialized_) return;  // a banner without an ad stays empty
  post(config_.load_latency, [this, id] {
    auto it = banners_.find(id);
    if (it == banners_.end() || it->second.shown) return;  // destroyed meanwhile, or already up
    it->second.shown = true;
    presenter_->show_banner(it->second.size, it->second.position);
  });
}

void Sdk::destroy_banner(std::uint64_t id) {
  auto it = banners_.find(id);
  if (it == banners_.end()) return;
  const bool was_shown = it->second.shown;
  banners_.erase(it);
  if (!was_shown) return;
  presenter_->hide_banner();
  // The presenter has a single strip, so hiding it may also have taken down another view's banner;
  // one that still counts as shown is put back.
  for (const auto& [other, banner] : banners_) {
    if (banner.shown) {
      presenter_->show_banner(banner.size, banner.position);
      break;
    }
  }
}

}  // namespace mediation
