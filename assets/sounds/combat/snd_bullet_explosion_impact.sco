; A ricochet: a grenade bounces, or a wall turret's bullet stops.
; loudness -26
$CORRIDOR
i "Strike"  0     0.12  -2   1180 $PIPE               ; glance
i "Thump"   0     0.05  -7   300 150 1.5              ; slug
i "Zap"     0.01  0.26  -14  3300 1350 1.02 0.8 0.05  ; whine
i "Noise"   0.01  0.24  -13  3500 1400 0.15 0.05
